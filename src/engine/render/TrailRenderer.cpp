/*
 * Records where an object has been and draws it as a ribbon that faces the camera. While active it
 * is listed in the RenderScene's simulated, and Advance adds and expires points. Submit only reads
 * them, and builds the ribbon from the drawn pose back to the oldest living point.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"

void TrailRenderer::Describe(Fields<TrailRenderer>& fields)
{
    fields.Inherit<Renderer>();
    fields.Add("time", &TrailRenderer::time);
    fields.Add("width", &TrailRenderer::width);
    fields.Add("minDistance", &TrailRenderer::minDistance);
    fields.Add("widthCurve", &TrailRenderer::widthCurve);
    fields.Add("colorGradient", &TrailRenderer::colorGradient);
    fields.Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnActivate()
{
    Renderer::OnActivate();
    Engine::Get<RenderScene>().simulated.push_back(this);
}

void TrailRenderer::OnDeactivate()
{
    Renderer::OnDeactivate();
    // The list holds a bare pointer, so it must go here. Clearing the points keeps a later
    // activation from joining its trail to the old place.
    std::erase(Engine::Get<RenderScene>().simulated, this);
    Clear();
}

void TrailRenderer::Advance()
{
    if (pointCount() == 0 || Distance(points.back().position, position()) >= minDistance)
        points.push_back({position(), Time::now()});
    // Points are stored in order of birth, so the first one young enough ends the search.
    while (oldest < points.size() && Time::now() - points[oldest].birth >= time)
        ++oldest;
    if (oldest == points.size())
        Clear();
    else if (oldest * 2 >= points.size())
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::exchange(oldest, 0)));
}

void TrailRenderer::Submit(RenderQueue& queue)
{
    // The drawn pose lags behind the true one, so the points of this frame and the last may lie ahead of it.
    // Kept from one trail to the next: every trail is drawn on the main thread, one at a time.
    thread_local auto& spine = *new std::vector<Vec3>();
    spine.assign(1, queue.PoseOf(object()).translation());
    const float lag = Distance(spine[0], position());
    for (std::size_t index = points.size(); index-- > oldest;) {
        const Point& point = points[index];
        // With a lag of 0.1, points 0 and 0.08 from the object are skipped and one at 0.16 is
        // kept. From then on every older point is kept, even where the path loops back.
        if (spine.size() > 1 || Distance(point.position, position()) > lag + 1e-3f)
            spine.push_back(point.position);
    }
    const int last = static_cast<int>(spine.size()) - 1;
    if (last < 1)
        return;

    const auto rows = static_cast<std::size_t>(last);
    Geometry& geometry = queue.AddLoose(sharedMaterial(), nullptr, spine[last / 2], 0, {2 * (rows + 1), 6 * rows});
    const bool isTextured = sharedMaterial() && sharedMaterial()->mainTexture();
    const auto vertexAt = [&](int side, int row) {
        const float along = float(row) / float(last);
        const Vec3 toCamera = (queue.cameraPosition() - spine[row]).normalized();
        // The direction runs between the neighbouring points; at either end the point itself
        // stands in for the missing one.
        const Vec3 across = Cross(spine[std::min(row + 1, last)] - spine[std::max(row - 1, 0)], toCamera).normalized();
        // A width of 0.25 where the curve is 1 puts the sides at -0.125 and 0.125.
        const Vec3 offset = across * ((float(side) - 0.5f) * width * widthCurve.Evaluate(along));
        return Vertex{
            spine[row] + offset, toCamera, {isTextured ? along : 0.5f, float(side)}, colorGradient.Evaluate(along)};
    };
    // By reference, which the function holds without allocating.
    geometry.AddGrid(1, last, std::ref(vertexAt));
}
